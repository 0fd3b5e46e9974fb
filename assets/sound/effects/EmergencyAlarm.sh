# EmergencyAlarm: the station's alarm, a friendly two-tone siren that rises and falls twice. 2.4 s.
# Two soft square-ish tones a fourth apart, swept up and down, with a gentle tremolo; never shrill.
set -eu
out=$1
sox -n -r 44100 -c 1 lo.wav synth 0.6 sine 520/700
sox -n -r 44100 -c 1 hi.wav synth 0.6 sine 700/520
sox lo.wav hi.wav lo.wav hi.wav both.wav
sox both.wav "$out" overdrive 4 tremolo 7 30 lowpass 2400 highpass 180 fade q 0.04 2.4 0.3
