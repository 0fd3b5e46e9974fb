# nails_bin: pulled nails tipped into the bin: a few small tinkles, then the bin's hollow tonk. 0.7 s.
set -eu
out=$1
parts=()
i=0
for note in "0 2100" "0.05 2600" "0.1 2350" "0.17 2900"; do
  read -r at f <<<"$note"
  sox -n -r 44100 -c 1 n$i.wav synth 0.09 sine $f fade q 0.002 0.09 0.085 pad $at
  parts+=(-v 0.35 n$i.wav)
  i=$((i + 1))
done
sox -n -r 44100 -c 1 tonk.wav synth 0.45 sine 210/180 sine 350/300 fade q 0.006 0.45 0.4 pad 0.22
sox -m "${parts[@]}" -v 0.9 tonk.wav "$out" lowpass 4000 highpass 120 fade q 0.004 0.7 0.1 fade h 0 -0 0.04
