# BoatBGNoises: the open sea around the boat: slow swells washing in and out. 8 s.
set -eu
out=$1
sox -n -r 44100 -c 1 swell.wav synth 8 brownnoise lowpass 650 tremolo 0.25 75
sox -n -r 44100 -c 1 foam.wav synth 8 pinknoise bandpass 2200 1800 tremolo 0.25 90 vol 0.3
sox -m -v 0.8 swell.wav -v 0.4 foam.wav "$out" highpass 60 fade q 0.08 8 0.5
