# pizza_pour: sauce or cheese spreading from the ladle: a wet, slow slither. 0.9 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.9 brownnoise highpass 300 lowpass 1400 tremolo 7 40 fade q 0.03 0.9 0.3
