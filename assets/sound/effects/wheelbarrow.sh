# wheelbarrow: the barrow's wheel rolling and squeaking softly over the field; loops. 1.0 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 1.0 pinknoise lowpass 500 highpass 80 tremolo 4 60 vol 0.6
