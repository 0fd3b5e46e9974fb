# whoosh: a soft airy swish, 0.5 s. Pink noise seen through a band that sweeps up
# and back down as something flies past. sox has no sweeping filter, so the noise is
# cut into short overlapping grains, each filtered at its own centre and laid back
# in place; the half-sine windows at half overlap add up to an even level.
set -eu
out=$1
len=0.5
hop=0.02
grain=0.04
sox -n -r 44100 -c 1 noise.wav synth $len pinknoise
grains=()
n=$(awk -v l=$len -v h=$hop 'BEGIN { print int(l / h) }')
for i in $(seq 0 $((n - 1))); do
  # Centre frequency rises from 450 Hz to 1800 Hz at 40 % of the way, then falls to 700 Hz.
  read -r start centre <<<"$(awk -v i=$i -v n=$n -v h=$hop -v g=$grain 'BEGIN {
    t = i / (n - 1); s = i * h - g / 2; if (s < 0) s = 0
    if (t < 0.4) f = 450 * exp(log(1800 / 450) * t / 0.4)
    else f = 1800 * exp(log(700 / 1800) * (t - 0.4) / 0.6)
    printf "%.4f %.0f\n", s, f }')"
  sox noise.wav g$i.wav trim $start $grain bandpass $centre 0.9o fade h 0.02 $grain 0.02 pad $start
  grains+=(-v 0.5 g$i.wav)
done
sox -m "${grains[@]}" swept.wav
sox swept.wav "$out" trim 0 $len fade q 0.18 $len 0.3 lowpass 4000 highpass 200
