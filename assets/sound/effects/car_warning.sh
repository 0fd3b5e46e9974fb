# car_warning: the tank is nearly empty, two soft beeps that loop until it is filled. 0.8 s.
set -eu
out=$1
sox -n -r 44100 -c 1 beep.wav synth 0.16 sine 880 fade q 0.01 0.16 0.05
sox -n -r 44100 -c 1 gap.wav trim 0 0.24
sox beep.wav gap.wav beep.wav gap.wav "$out" vol 0.7
