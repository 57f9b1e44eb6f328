// Not laid out as .clang-format says: scripts/check-format must list it.
namespace {

int  twice( int v ){
  return 2*v;}

}
