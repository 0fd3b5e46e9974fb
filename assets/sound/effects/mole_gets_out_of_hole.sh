# mole_gets_out_of_hole: the mole popping its head up: a springy boing. 0.35 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.35 sine 250-700 tremolo 20 30 fade q 0.02 0.35 0.2 vol 0.7
