# FireTruckDriving: the fire vehicle's siren over its engine, played round and round on the road
# and once each time a truck rolls to a new spot. 2.0 s: one gentle wail up and down.
# Two soft tones (a fifth apart, rounded off by a low-pass) sweep up and back, over a low hum.
set -eu
out=$1
sox -n -r 44100 -c 1 up.wav synth 1.0 sine 620/880 sine 930/1320 vol 0.5
sox -n -r 44100 -c 1 back.wav synth 1.0 sine 880/620 sine 1320/930 vol 0.5
sox up.wav back.wav wail.wav
sox -n -r 44100 -c 1 hum.wav synth 2.0 sawtooth 70 tremolo 11 40 lowpass 400
sox -m -v 0.6 wail.wav -v 0.5 hum.wav "$out" lowpass 3000 highpass 50 fade h 0.02 2.0 0.02
