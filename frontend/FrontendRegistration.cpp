namespace ts {
void RegisterFrontendComponents() {}
}  // namespace ts
