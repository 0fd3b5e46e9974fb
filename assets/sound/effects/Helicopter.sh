# Helicopter: the fire helicopter's rotor chopping the air, played round and round while it flies. 1.2 s.
# Brown noise chopped at 15 beats a second over a warm hum, with the same level at both ends so the loop runs on.
set -eu
out=$1
sox -n -r 44100 -c 1 chop.wav synth 1.2 brownnoise lowpass 900 tremolo 15 85
sox -n -r 44100 -c 1 hum.wav synth 1.2 sine 96 sine 192 vol 0.35
sox -m -v 0.9 chop.wav -v 0.45 hum.wav "$out" highpass 50 lowpass 2200 fade h 0.02 1.2 0.02
