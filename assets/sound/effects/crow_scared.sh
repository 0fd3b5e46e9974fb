# crow_scared: the crow's startled squawk at the scarecrow. 0.4 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.4 sawtooth 600-900 tremolo 40 60 bandpass 1500 900 fade q 0.02 0.4 0.1 vol 0.7
