# mole_digging: the mole burrowing under the field: a muffled scratchy rumble. 1.0 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 1.0 brownnoise lowpass 350 tremolo 14 70 highpass 60 vol 0.7
