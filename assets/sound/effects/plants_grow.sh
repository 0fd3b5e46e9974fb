# plants_grow: a plant shooting up: a rising sparkly glissando. 0.6 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.6 triangle 600-1800 tremolo 18 40 fade q 0.02 0.6 0.2 vol 0.5
