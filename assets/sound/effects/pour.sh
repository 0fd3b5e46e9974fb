# pour: a drink poured into a glass, or sauce squeezed out: a bright trickle with small bubbles. 1.2 s.
set -eu
out=$1
bubbles=()
i=0
for note in "0.05 620" "0.22 700" "0.4 660" "0.58 760" "0.78 720" "0.95 800"; do
  read -r at f <<<"$note"
  sox -n -r 44100 -c 1 b$i.wav synth 0.06 sine $f/$((f * 3 / 2)) fade q 0.01 0.06 0.04 pad $at vol 0.5
  bubbles+=(b$i.wav)
  i=$((i + 1))
done
sox -n -r 44100 -c 1 stream.wav synth 1.2 pinknoise band 2600 1800 vol 0.35
sox -m "${bubbles[@]}" stream.wav "$out" lowpass 5000 highpass 200 fade q 0.04 1.2 0.3 fade h 0 -0 0.04
