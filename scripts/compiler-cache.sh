# Sourced by the scripts that configure a build: every compile goes through ccache, so that
# a build of unchanged code (another build folder, a fresh clone, the next CI run) costs
# little. Its cache lives outside the work tree (ccache's default, ~/.cache/ccache). A
# launcher or ccache setting already in the environment stays as it is.
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
    # Paths below the work tree count as relative, so another clone finds the same entries.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
    # CI's clone is thrown away after the run: the build folder recorded in its debug
    # information need not be its own, and builds with -g hit across clones too.
    if [ "${CI:-}" = true ]; then
        export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
    fi
fi
