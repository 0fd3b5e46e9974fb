# CharacterLandOnMattress: a friend dropping onto the truck's air bag: a soft puffy "fwump" and a
# small springy bounce. 0.8 s.
set -eu
out=$1
sox -n -r 44100 -c 1 puff.wav synth 0.35 brownnoise lowpass 500 fade q 0.01 0.35 0.3
sox -n -r 44100 -c 1 boing.wav synth 0.45 sine 140/260 vol 0.5 fade q 0.01 0.45 0.35
sox puff.wav boing.wav "$out" highpass 40 fade h 0.006 -0 0.03
