# nitro: the car's boost: an airy rush sweeping up over a rising engine note. 0.9 s.
# As in the whoosh, the noise is cut into overlapping grains each filtered at its own centre.
set -eu
out=$1
len=0.9
hop=0.03
grain=0.06
sox -n -r 44100 -c 1 noise.wav synth $len pinknoise
grains=()
n=$(awk -v l=$len -v h=$hop 'BEGIN { print int(l / h) }')
for i in $(seq 0 $((n - 1))); do
  # The band rises from 350 Hz to 2 kHz.
  read -r start centre <<<"$(awk -v i=$i -v n=$n -v h=$hop -v g=$grain 'BEGIN {
    t = i / (n - 1); s = i * h - g / 2; if (s < 0) s = 0
    printf "%.4f %.0f\n", s, 350 * exp(log(2000 / 350) * t) }')"
  sox noise.wav g$i.wav trim $start $grain bandpass $centre 0.9o fade h 0.03 $grain 0.03 pad $start
  grains+=(-v 0.5 g$i.wav)
done
sox -m "${grains[@]}" rush.wav
sox -n -r 44100 -c 1 engine.wav synth $len sawtooth 80/170 tremolo 18 40 lowpass 600 vol 0.6
sox -m rush.wav engine.wav "$out" trim 0 $len lowpass 4000 highpass 60 fade q 0.12 $len 0.4 fade h 0 -0 0.04
