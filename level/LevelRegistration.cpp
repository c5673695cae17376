namespace ts {
void RegisterLevelComponents() {}
}  // namespace ts
