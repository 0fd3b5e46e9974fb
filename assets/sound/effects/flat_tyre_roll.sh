# flat_tyre_roll: the old flat tyre flopping away, "flop, flop, flop", each softer and farther. 1.0 s.
set -eu
out=$1
flops=()
i=0
for at in 0 0.22 0.42 0.60 0.76; do
  v=$(awk -v i=$i 'BEGIN { printf "%.2f", 0.9 * 0.78 ^ i }')
  sox -n -r 44100 -c 1 f$i.wav synth 0.12 sine 125/70 fade q 0.008 0.12 0.09 pad $at
  flops+=(-v "$v" f$i.wav)
  i=$((i + 1))
done
sox -n -r 44100 -c 1 rub.wav synth 1.0 brownnoise lowpass 300 vol 0.25
sox -m "${flops[@]}" rub.wav "$out" highpass 45 fade q 0.01 1.0 0.3 fade h 0 -0 0.04
