# tractor_working: the tractor chugging along steadily; loops. 1.0 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 1.0 sawtooth 62 tremolo 10 70 lowpass 600 highpass 20 fade q 0.02 1.0 0.02 vol 0.6
