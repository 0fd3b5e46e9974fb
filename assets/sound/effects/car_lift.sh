# car_lift: the lift's lamp comes on and its motor starts, a bright ding over a low whirr. 1.0 s.
set -eu
out=$1
sox -n -r 44100 -c 1 ding.wav synth 1.0 sine 1320 fade q 0.005 1.0 0.8
sox -n -r 44100 -c 1 whirr.wav synth 1.0 sawtooth 90/140 vol 0.3 lowpass 500 fade q 0.1 1.0 0.3
sox -m -v 0.6 ding.wav whirr.wav "$out" highpass 60
