# hose: water rushing from the fire hose, played round and round while the child sprays. 1.5 s.
# A bright hiss with a gurgle underneath.
set -eu
out=$1
sox -n -r 44100 -c 1 hiss.wav synth 1.5 pinknoise highpass 900 lowpass 6000 tremolo 3 15
sox -n -r 44100 -c 1 gurgle.wav synth 1.5 brownnoise bandpass 300 200 tremolo 6 50 vol 0.5
sox -m hiss.wav gurgle.wav "$out" highpass 60 fade h 0.03 1.5 0.03
