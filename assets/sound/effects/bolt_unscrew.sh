# bolt_unscrew: the wrench turning a wheel bolt loose: a soft ratchet of little ticks. 0.5 s.
# Each tick is a tiny filtered knock; a quiet rising squeak under them is the bolt coming free.
set -eu
out=$1
ticks=()
for i in 0 1 2 3 4 5 6 7 8; do
  at=$(awk -v i=$i 'BEGIN { printf "%.3f", 0.01 + i * 0.052 }')
  sox -n -r 44100 -c 1 t$i.wav synth 0.025 pinknoise bandpass 2200 1200 fade h 0.003 0.025 0.02 pad $at
  ticks+=(t$i.wav)
done
sox -n -r 44100 -c 1 squeak.wav synth 0.5 sine 620/820 vol 0.15
sox -m "${ticks[@]}" squeak.wav "$out" lowpass 4500 highpass 200 fade q 0.012 0.5 0.08 fade h 0 -0 0.04
