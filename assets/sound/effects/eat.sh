# eat: Tibbet takes a bite and munches: three soft crunchy chews. 0.9 s.
set -eu
out=$1
chews=()
i=0
for at in 0 0.3 0.58; do
  sox -n -r 44100 -c 1 c$i.wav synth 0.16 brownnoise band 900 700 fade q 0.012 0.16 0.12 pad $at
  chews+=(c$i.wav)
  i=$((i + 1))
done
sox -m "${chews[@]}" "$out" lowpass 2500 highpass 120 fade q 0.02 0.9 0.2 fade h 0 -0 0.04
