# vet_cream: a soft squish of cream from the tube and a rub. 0.45 s.
set -eu
out=$1
sox -n -r 44100 -c 1 squish.wav synth 0.2 pinknoise bandpass 900 500 fade q 0.02 0.2 0.12
sox -n -r 44100 -c 1 rub.wav synth 0.25 brownnoise bandpass 1400 900 tremolo 18 70 fade q 0.03 0.25 0.12
sox squish.wav rub.wav "$out" highpass 120 lowpass 4000
