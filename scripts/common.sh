# Shared by the build scripts: paths and the compiler cache.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Relative paths in the cache key, so a clean checkout elsewhere (CI) reuses what was compiled here;
# clang's compiles with a precompiled header keep their paths (cmake/Pandello.cmake says why).
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
# Sources compiled with a precompiled header stay cacheable: the header's image is hashed itself.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# Room for the sanitizer, release, fuzz and thread-checker builds together, so that building one
# never evicts another (a clean checkout's run then finds all of them).
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
JOBS=${JOBS:-$(nproc)}

# configure <build dir> <cmake args...>
configure() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$dir" -G Ninja -Wno-dev "$@" >/dev/null
  # Qt's moc step of a target reruns only when a header it already knows changes, so a header
  # added since the last build (a merge, a new class) would never be moc'ed: make every moc step
  # look again. It rewrites nothing that is unchanged, so this costs a second or two.
  find "$dir" -path '*_autogen/timestamp' -delete
}
