#!/usr/bin/env bash
# Fuzzes the year reader with libFuzzer for a bounded time: fuzz.sh [seconds [folder]].
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=${2:-build-fuzz}
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Iscreens/opening tests/fuzz/fuzz_year_reader.cpp screens/opening/year_reader.cpp \
  -o "$out/fuzz_year_reader"
for seed in 1980 " 1753 " 1752.5 -32769 1e3 0x7BC 1,980 inf $'1980\n' $'\xef\xbc\x91\xef\xbc\x99\xef\xbc\x98\xef\xbc\x90' \
  $'\xc2\xa0\xd9\xa1\xd9\xa9\xd9\xa8\xd9\xa0'; do
  printf '%s' "$seed" > "$out/corpus/$(printf '%s' "$seed" | md5sum | cut -c1-12)"
done
"$out/fuzz_year_reader" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
  -max_len=4096 "$out/corpus"
