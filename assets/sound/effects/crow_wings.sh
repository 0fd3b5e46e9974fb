# crow_wings: wings flapping in flight. 0.6 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.6 pinknoise lowpass 1200 tremolo 7 90 fade q 0.02 0.6 0.1 vol 0.5
