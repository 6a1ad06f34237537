# Plays the stored battles and some new ones on arm64, under an emulator, and compares them with this processor's.
scripts/install.sh g++-aarch64-linux-gnu qemu-user
preset=${1:-release}
build "$preset" battle_lab
[[ -f build/arm/build.ninja ]] || cmake -S tests/arm -B build/arm -G Ninja
ninja -C build/arm -j "$jobs"
ln -sfn "../$preset/unpacked" build/arm/unpacked

battles=40
qemu-aarch64 build/arm/bin/battle_lab check tests/battle/stored
"build/$preset/bin/battle_lab" soak 0 $battles | grep '^battle' >build/arm/here.txt
qemu-aarch64 build/arm/bin/battle_lab soak 0 $battles | grep '^battle' >build/arm/there.txt
diff build/arm/here.txt build/arm/there.txt
echo "$battles battles have the same digests on arm64 as on $(uname -m)"
