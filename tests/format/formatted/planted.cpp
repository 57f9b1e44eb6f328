// Laid out as .clang-format says: scripts/check-format passes it.
namespace {

int twice(int v) { return 2 * v; }

} // namespace
