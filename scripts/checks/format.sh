# Fails on any source that clang-format would change. Its --dry-run will not do: version 14 complains of the closing
# comment of every nested inline namespace.
scripts/install.sh git
git ls-files -z '*.h' '*.cpp' |
    xargs -0 -P "$(nproc)" -n 1 sh -c 'clang-format "$0" | diff -u "$0" -'
