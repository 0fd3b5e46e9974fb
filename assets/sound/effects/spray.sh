# spray: a short soft hiss of the paint can; it sounds on every stroke of the finger, so it is
# brief and gentle. 0.25 s.
set -eu
out=$1
sox -n -r 44100 -c 1 "$out" synth 0.25 pinknoise highpass 1200 lowpass 5000 fade q 0.03 0.25 0.15 fade h 0 -0 0.04
