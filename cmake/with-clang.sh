#!/bin/sh
# A compiler launcher that runs clang in place of the compiler that it is given.
shift
exec $(command -v ccache) clang++-14 "$@"
