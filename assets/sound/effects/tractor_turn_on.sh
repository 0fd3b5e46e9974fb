# tractor_turn_on: the little tractor's engine starting: a cough, a splutter, then it catches. 1.0 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 1.0 sawtooth 40-70 tremolo 12 80 lowpass 700 highpass 20 fade q 0.05 1.0 0.1 vol 0.7
