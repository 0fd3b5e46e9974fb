# FireTruckBGNoises: the burning street behind the truck rescue, played round and round: a low
# rumble of flames with soft crackles and a far-away siren now and then. 4.0 s.
set -eu
out=$1
sox -n -r 44100 -c 1 rumble.wav synth 4.0 brownnoise lowpass 300 tremolo 0.5 30
sox -n -r 44100 -c 1 crackle.wav synth 4.0 whitenoise highpass 2500 tremolo 17 95 tremolo 5 80 vol 0.25
sox -n -r 44100 -c 1 far.wav synth 4.0 sine 700/900 vol 0.06 tremolo 0.5 100
sox -m rumble.wav crackle.wav far.wav "$out" lowpass 5000 highpass 40 fade h 0.05 4.0 0.05
