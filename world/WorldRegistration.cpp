namespace ts {
void RegisterWorldComponents() {}
}  // namespace ts
