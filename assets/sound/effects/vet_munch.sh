# vet_munch: a bite of biscuit, three small crunches. 0.55 s.
set -eu
out=$1
for i in 1 2 3; do
  sox -n -r 44100 -c 1 c$i.wav synth 0.07 brownnoise bandpass 1800 1200 fade q 0.004 0.07 0.05 pad 0 0.11
done
sox c1.wav c2.wav c3.wav "$out" highpass 150
