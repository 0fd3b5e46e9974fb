# crow_caw: a crow's raspy caw as it sets off. 0.5 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.5 sawtooth 380-300 tremolo 30 60 bandpass 1200 800 fade q 0.01 0.5 0.15 vol 0.7
