# artschool_clapping: the classmates clap for the hung picture: a patter of small hands, quick and
# uneven, that fades out. 1.6 s.
set -eu
out=$1
parts=()
i=0
for at in 0.00 0.07 0.19 0.24 0.36 0.41 0.55 0.61 0.72 0.80 0.93 0.98 1.12 1.20 1.31 1.42; do
  f=$((1200 + (i * 347) % 900))
  # The patter swells as more hands join in, then dies away.
  v=$(awk -v i="$i" 'BEGIN { printf "%.2f", 0.35 + 0.6 * sin(3.14159 * (i + 1) / 17) }')
  sox -n -r 44100 -c 1 "c$i.wav" synth 0.05 pinknoise band $f 900 fade q 0.006 0.05 0.04 pad "$at" vol "$v"
  parts+=("c$i.wav")
  i=$((i + 1))
done
sox -m "${parts[@]}" "$out" lowpass 6000 highpass 300 fade q 0 1.6 0.3
