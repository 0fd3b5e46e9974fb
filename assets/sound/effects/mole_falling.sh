# mole_falling: the dizzy mole going back down its hole: a little wobbling descent. 0.5 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.5 triangle 700-300 tremolo 8 50 fade q 0.01 0.5 0.2 vol 0.6
