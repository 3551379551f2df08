# Shared by the build scripts: paths and the compiler cache.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Relative paths in the cache key, so a clean checkout elsewhere (CI) reuses what was compiled here.
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-8G}
JOBS=$(nproc)

# configure <build dir> <cmake args...>
configure() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$dir" -G Ninja -Wno-dev "$@" >/dev/null
}
