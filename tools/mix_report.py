#!/usr/bin/env python3
"""Measures a recording of the game's mix (TRENDLE_AUDIO_WAV): its quiet stretches, its full-scale
samples and how far given lines stand over what plays under them.

Usage: tools/mix_report.py RUN.WAV [--threshold DB] [--longer SECONDS] [--line FILE.mp3 ...]
                           [--ignore FROM-TO ...]

- Quiet stretches: the mix's level in windows of 50 ms (RMS of both channels, dBFS, full scale = 0);
  every run of windows below the threshold (-50 dBFS) lasting longer than the given time (2 s) is
  listed with its start and end in seconds, and the longest of them is named. Stretches that begin
  and end inside an --ignore range (seconds, e.g. 0-4 for the title before the first frame) are
  listed but not counted.
- Full scale: the number of samples at +-32767 or -32768 (a limiter that does its work leaves none).
- A line (--line, an MP3 of assets/sounds): where it plays in the mix (by cross-correlation), the gain
  it plays at there, and its level over the rest of the mix while it is spoken: 10 log10 of the line's
  power over the power of everything else (the mix less the line at its gain), measured on the frames
  where the line itself is within 30 dB of its loudest.

Needs python3-numpy and sox (to decode the MP3s). Prints a plain report; exits 1 if the recording
cannot be read.
"""

import argparse
import subprocess
import sys
import wave

import numpy as np

WINDOW = 0.05
RATE_DOWN = 4  # the correlation runs at a quarter of the rate


def read_wav(path):
    with wave.open(path, 'rb') as w:
        if w.getsampwidth() != 2:
            raise ValueError(f'{path}: expected 16-bit samples')
        rate, channels = w.getframerate(), w.getnchannels()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype='<i2').reshape(-1, channels)
    return rate, data


def decode(path, rate):
    raw = subprocess.run(['sox', '-R', '-D', '-V1', path, '-t', 'raw', '-e', 'floating-point', '-b', '32', '-c',
                          '1', '-r', str(rate), '-'], check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype='<f4').astype(np.float64)


def levels(mix, rate):
    """The RMS level in dBFS of each window of the mix (both channels)."""
    n = int(rate * WINDOW)
    frames = len(mix) // n
    x = mix[:frames * n].astype(np.float64) / 32768.0
    power = (x.reshape(frames, n, -1) ** 2).mean(axis=(1, 2))
    return 10 * np.log10(np.maximum(power, 1e-20))


def quiet_stretches(db, threshold, longer):
    out = []
    below = np.concatenate([[False], db < threshold, [False]])
    edges = np.flatnonzero(np.diff(below.astype(np.int8)))
    for start, end in zip(edges[::2], edges[1::2]):
        seconds = (end - start) * WINDOW
        if seconds > longer:
            out.append((start * WINDOW, end * WINDOW, float(db[start:end].max())))
    return out


def find_line(mono, rate, line):
    """(offset in seconds, gain, level over the rest in dB, correlation) of the line in the mix."""
    step = RATE_DOWN
    a = mono[::step]
    b = line[::step]
    size = 1 << int(np.ceil(np.log2(len(a) + len(b))))
    corr = np.fft.irfft(np.fft.rfft(a, size) * np.conj(np.fft.rfft(b, size)), size)[:len(a)]
    coarse = int(np.argmax(corr)) * step
    best, best_at = -np.inf, coarse
    for at in range(max(0, coarse - step * 2), min(len(mono) - 1, coarse + step * 2) + 1):
        seg = mono[at:at + len(line)]
        c = float(np.dot(seg, line[:len(seg)]))
        if c > best:
            best, best_at = c, at
    seg = mono[best_at:best_at + len(line)]
    ref = line[:len(seg)]
    gain = float(np.dot(seg, ref) / max(np.dot(ref, ref), 1e-20))
    rest = seg - gain * ref
    n = int(rate * WINDOW)
    frames = len(ref) // n
    p_line = (ref[:frames * n].reshape(frames, n) ** 2).mean(axis=1)
    p_rest = (rest[:frames * n].reshape(frames, n) ** 2).mean(axis=1)
    spoken = p_line > p_line.max() * 1e-3
    over = 10 * np.log10(gain * gain * p_line[spoken].sum() / max(p_rest[spoken].sum(), 1e-20))
    corr_norm = best / max(np.sqrt(np.dot(seg, seg) * np.dot(ref, ref)), 1e-20)
    return best_at / rate, gain, float(over), float(corr_norm)


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    p.add_argument('wav')
    p.add_argument('--threshold', type=float, default=-50.0)
    p.add_argument('--longer', type=float, default=2.0)
    p.add_argument('--line', action='append', default=[])
    p.add_argument('--ignore', action='append', default=[])
    args = p.parse_args()
    try:
        rate, data = read_wav(args.wav)
    except (OSError, ValueError, wave.Error) as e:
        print(f'mix_report: {e}', file=sys.stderr)
        return 1
    ignore = [tuple(float(v) for v in r.split('-', 1)) for r in args.ignore]
    print(f'{args.wav}: {len(data) / rate:.1f} s, {rate} Hz, {data.shape[1]} channels')
    full = int(np.count_nonzero((data == 32767) | (data == -32768)))
    peak = float(np.abs(data.astype(np.int32)).max())
    print(f'peak {20 * np.log10(max(peak, 1) / 32768):.2f} dBFS, full-scale samples {full}')
    db = levels(data, rate)
    stretches = quiet_stretches(db, args.threshold, args.longer)
    counted = []
    print(f'stretches below {args.threshold:g} dBFS longer than {args.longer:g} s:')
    for start, end, loudest in stretches:
        skipped = any(lo <= start and end <= hi for lo, hi in ignore)
        print(f'  {start:8.2f} - {end:8.2f} s  {end - start:6.2f} s  (loudest window {loudest:6.1f} dBFS)'
              + ('  [ignored]' if skipped else ''))
        if not skipped:
            counted.append(end - start)
    print(f'longest counted stretch: {max(counted) if counted else 0:.2f} s ({len(counted)} stretches)')
    if args.line:
        mono = data.astype(np.float64).mean(axis=1) / 32768.0
        for path in args.line:
            at, gain, over, corr = find_line(mono, rate, decode(path, rate))
            print(f'line {path}: at {at:.2f} s, gain {gain:.3f}, {over:+.1f} dB over the rest '
                  f'(correlation {corr:.2f})')
    return 0


if __name__ == '__main__':
    sys.exit(main())
