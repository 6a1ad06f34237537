# Fails on any source that clang-format would change.
scripts/install.sh
git ls-files -z '*.h' '*.cpp' | xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror
