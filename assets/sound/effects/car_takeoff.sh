# car_takeoff: the driver's delighted whoop as the car leaves the ground fast, a voice-like rise
# and fall. 0.7 s.
set -eu
out=$1
sox -n -r 44100 -c 1 voice.wav synth 0.7 sawtooth 330/620 vol 0.4 lowpass 1800 tremolo 6 20
sox voice.wav "$out" highpass 150 fade q 0.03 0.7 0.3
