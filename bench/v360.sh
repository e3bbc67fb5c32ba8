#!/usr/bin/env bash
# Measures, in one run, on the same 8000 x 4000 equirectangular picture and
# at the same 1920 x 1080 output (fov 90, tilt 0 unless told), our fast and smooth paths
# against FFmpeg's v360 filter on one thread with linear interpolation:
#   - a static repeated frame (v360 reuses its maps) against our fast path;
#   - a view change on every frame (v360 rebuilds its maps) against our
#     smooth path.
# Prints both figures in milliseconds per frame and their ratio. Then the
# picture: our smooth path's view at pan 0 against v360's of the same view,
# the PSNR of the left half and of the right half each, which must lie
# within 1 dB of each other (the right half is our mirrored one).
#
#   bench/v360.sh [build folder, default build/release] [frames, default 40]
#                 [fov, default 90] [tilt, default 0]   (a view the renderer benchmark has)
#
# Needs ffmpeg: tools/install-deps.sh --bench. The build folder must hold a
# Release build of bench_renderer (cmake -DCMAKE_BUILD_TYPE=Release).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
frames=${2:-40}
fov=${3:-90}
tilt=${4:-0}
case="sphere8000x4000/1920x1080/fov${fov}_tilt${tilt}"
bench="$build/bench/bench_renderer"
[[ -x "$bench" ]] || { echo "no $bench: build the Release benchmarks first" >&2; exit 1; }
command -v ffmpeg >/dev/null || { echo "ffmpeg is missing: tools/install-deps.sh --bench" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" --dump-source="$work/source.bgr"

# Ours: medians of five repetitions.
"$bench" --benchmark_filter="^(fast|smooth)/${case}\$" \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
  grep '_median"' > "$work/ours.csv"
ours() { awk -F, -v name="\"$1/${case}_median\"" '$1 == name { print $3 }' "$work/ours.csv"; }
ours_fast=$(ours fast)
ours_smooth=$(ours smooth)

# v360 reads planar frames; the source is converted once, before the loop
# that repeats it, so the conversion is not counted.
v_fov=$(awk -v f="$fov" 'BEGIN { pi = atan2(0, -1); printf "%.4f", 2 * atan2(sin(f * pi / 360) / cos(f * pi / 360) * 1080 / 1920, 1) * 180 / pi }')
view="v360=input=e:output=flat:interp=linear:w=1920:h=1080:h_fov=${fov}:v_fov=${v_fov}:pitch=${tilt}"
seconds() {   # filter graph, frames -> wall seconds of the whole run
  ffmpeg -hide_banner -nostdin -benchmark -threads 1 -filter_threads 1 \
    -f rawvideo -pix_fmt bgr24 -video_size 8000x4000 -framerate 25 -i "$work/source.bgr" \
    -vf "$1" -frames:v "$2" -f null - 2>&1 | sed -n 's/.*rtime=\([0-9.]*\)s.*/\1/p'
}
per_frame() {   # filter graph -> milliseconds per frame, start-up cancelled out
  local short long
  short=$(seconds "$1" 2)
  long=$(seconds "$1" $((frames + 2)))
  awk -v a="$short" -v b="$long" -v n="$frames" 'BEGIN { printf "%.2f", (b - a) * 1000 / n }'
}

for ((n = 0; n < frames + 4; n++)); do
  printf '%s v360 yaw %d;\n' "$(awk -v n=$n 'BEGIN { printf "%.3f", n * 0.04 }')" $(((n * 7) % 360 - 180))
done > "$work/commands.txt"

v360_static=$(per_frame "format=gbrp,loop=loop=-1:size=1,$view")
v360_moving=$(per_frame "format=gbrp,loop=loop=-1:size=1,sendcmd=f=$work/commands.txt,$view")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b / a }'; }
# The same view as a picture. Our source column c lies at azimuth 360 c / W
# and pan 0 looks at column 0; v360 puts pixel centres at (c + 0.5) / W of
# the circle from yaw -180, so the same view is yaw -180 + 180 / W.
"$bench" --dump-view="$work/ours.bgr,$fov,$tilt"
yaw=$(awk 'BEGIN { printf "%.6f", -180 + 180 / 8000 }')
ffmpeg -hide_banner -loglevel error -nostdin -f rawvideo -pix_fmt bgr24 -video_size 8000x4000 -i "$work/source.bgr" \
  -vf "${view}:yaw=${yaw}" -frames:v 1 -f rawvideo -pix_fmt bgr24 "$work/v360.bgr"
psnr() {   # left edge of the half -> its PSNR in dB, ours against v360
  ffmpeg -hide_banner -nostdin -f rawvideo -pix_fmt bgr24 -video_size 1920x1080 -i "$work/ours.bgr" \
    -f rawvideo -pix_fmt bgr24 -video_size 1920x1080 -i "$work/v360.bgr" \
    -lavfi "[0]crop=960:1080:$1:0[a];[1]crop=960:1080:$1:0[b];[a][b]psnr" -f null - 2>&1 |
    sed -n 's/.*average:\([0-9.inf]*\).*/\1/p'
}
left=$(psnr 0)
right=$(psnr 960)

echo "view: fov $fov, tilt $tilt"
printf 'static frame:  ours (fast path)   %7.2f ms   v360 %7.2f ms   v360 / ours %s\n' \
  "$ours_fast" "$v360_static" "$(ratio "$ours_fast" "$v360_static")"
printf 'view changes:  ours (smooth path) %7.2f ms   v360 %7.2f ms   v360 / ours %s\n' \
  "$ours_smooth" "$v360_moving" "$(ratio "$ours_smooth" "$v360_moving")"
awk -v l="$left" -v r="$right" 'BEGIN {
  d = l - r; if (d < 0) d = -d
  printf "picture against v360: PSNR left half %.2f dB, right half %.2f dB, difference %.2f dB (limit 1) %s\n",
    l, r, d, d <= 1 ? "ok" : "FAILED"
  exit d <= 1 ? 0 : 1 }'
