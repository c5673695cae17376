/*
 * Supplies a CreatePresenter that makes nothing, so callers get null.
 */
#include "platform/core/Presenter.h"

namespace ts {
std::unique_ptr<Presenter> CreatePresenter() { return nullptr; }
}  // namespace ts
