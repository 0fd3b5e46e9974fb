# DragCloth: a garment lifted out of the closet, a soft cloth rustle. 0.35 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.35 pinknoise bandpass 2400 1800 tremolo 26 60 fade q 0.02 0.35 0.15
