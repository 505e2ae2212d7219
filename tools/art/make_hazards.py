#!/usr/bin/env python3
"""Draws the hazards, seen from above: the train, the boat and the spinning
barrier that move; the sinkhole, the open manhole, the roadblock and the oil
slick that stay put (assets/sprites/hazards/*.svg). Sprites face +x, 200 pixels
to a world unit. Run by hand; the output is committed. Standard library only."""
import os

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'sprites', 'hazards')


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{body}\n</svg>\n')


def wagon(x0, x1, h, roof, trim):
    """One carriage between x0 and x1: shadowed body, roof, vents."""
    parts = [f'<rect x="{x0 + 3}" y="9" width="{x1 - x0}" height="{h - 14}" rx="10" fill="#000" opacity="0.25"/>',
             f'<rect x="{x0}" y="5" width="{x1 - x0}" height="{h - 14}" rx="10" fill="{trim}"/>',
             f'<rect x="{x0 + 8}" y="12" width="{x1 - x0 - 16}" height="{h - 28}" rx="6" fill="{roof}"/>']
    for x in range(x0 + 30, x1 - 20, 56):
        parts.append(f'<rect x="{x}" y="{h / 2 - 15}" width="26" height="18" rx="4" fill="#ffffff" opacity="0.35"/>')
    return parts


def train():
    w, h = 1400, 92
    parts = []
    starts = [(8, 330), (350, 690), (710, 1050)]
    for x0, x1 in starts:
        parts += wagon(x0, x1, h, '#3c6fb5', '#24487a')
    for x in (330, 690, 1050):  # couplers
        parts.append(f'<rect x="{x}" y="{h / 2 - 9}" width="22" height="10" fill="#3b3b3b"/>')
    # The locomotive: a long yellow-nosed hood ending in a rounded cab.
    parts += [f'<rect x="1073" y="9" width="318" height="{h - 14}" rx="18" fill="#000" opacity="0.25"/>',
              f'<rect x="1070" y="5" width="318" height="{h - 14}" rx="18" fill="#c62828"/>',
              f'<rect x="1090" y="14" width="190" height="{h - 32}" rx="8" fill="#8e1c1c"/>',
              f'<rect x="1100" y="{h / 2 - 14}" width="36" height="16" rx="8" fill="#424242"/>',
              f'<rect x="1150" y="{h / 2 - 14}" width="36" height="16" rx="8" fill="#424242"/>',
              f'<path d="M1300 5 H1360 Q1388 5 1388 30 V{h - 39} Q1388 {h - 9} 1360 {h - 9} H1300 Z" fill="#fbc02d"/>',
              f'<rect x="1296" y="16" width="30" height="{h - 36}" rx="5" fill="#263238"/>',
              f'<circle cx="1378" cy="22" r="6" fill="#fffde7"/><circle cx="1378" cy="{h - 26}" r="6" fill="#fffde7"/>']
    # Diagonal warning stripes on the nose.
    for k in range(3):
        x = 1336 + k * 14
        parts.append(f'<path d="M{x} 8 l10 0 l-16 {h - 20} l-10 0 Z" fill="#212121" opacity="0.55"/>')
    return svg(w, h, '\n'.join(parts))


def boat():
    w, h = 280, 120
    hull = 'M30 22 H190 Q262 22 272 60 Q262 98 190 98 H30 Q14 98 14 82 V38 Q14 22 30 22 Z'
    return svg(w, h, '\n'.join([
        '<path d="M4 30 Q-2 60 4 90" stroke="#ffffff" stroke-width="6" fill="none" opacity="0.6"/>',
        '<path d="M0 44 Q-4 60 0 76" stroke="#ffffff" stroke-width="4" fill="none" opacity="0.45"/>',
        f'<path d="{hull}" fill="#000" opacity="0.22" transform="translate(3,5)"/>',
        f'<path d="{hull}" fill="#fafafa"/>',
        '<path d="M30 30 H186 Q246 30 258 60 Q246 90 186 90 H30 Q22 90 22 82 V38 Q22 30 30 30 Z" fill="#ef6c00"/>',
        '<rect x="40" y="40" width="56" height="40" rx="4" fill="#6d4c41"/>',
        '<rect x="46" y="46" width="20" height="28" rx="3" fill="#8d6e63"/>',
        '<rect x="70" y="46" width="20" height="28" rx="3" fill="#8d6e63"/>',
        '<rect x="110" y="36" width="70" height="48" rx="8" fill="#eceff1"/>',
        '<rect x="160" y="42" width="14" height="36" rx="4" fill="#4fc3f7"/>',
        '<circle cx="132" cy="60" r="11" fill="#37474f"/>',
        '<circle cx="132" cy="60" r="5" fill="#90a4ae"/>',
        '<circle cx="222" cy="60" r="7" fill="#fafafa" stroke="#bf360c" stroke-width="3"/>']))


def spinner():
    w, h = 400, 44
    parts = ['<rect x="4" y="8" width="392" height="32" rx="16" fill="#000" opacity="0.25"/>',
             '<rect x="2" y="4" width="392" height="32" rx="16" fill="#fafafa" stroke="#37474f" stroke-width="3"/>']
    for x in range(14, 380, 44):
        parts.append(f'<path d="M{x} 6 h22 l-12 28 h-22 Z" fill="#e53935"/>')
    parts += ['<circle cx="198" cy="20" r="20" fill="#455a64" stroke="#263238" stroke-width="3"/>',
              '<circle cx="198" cy="20" r="8" fill="#cfd8dc"/>',
              '<circle cx="16" cy="20" r="7" fill="#ffeb3b"/><circle cx="380" cy="20" r="7" fill="#ffeb3b"/>']
    return svg(w, h, '\n'.join(parts))


def hole():
    """A sinkhole: broken asphalt round a dark pit."""
    w = h = 200
    rim = 'M100 8 L132 18 L150 12 L170 40 L192 62 L184 96 L194 128 L168 156 L150 188 L112 182 L84 194 L56 170 ' \
          'L24 160 L16 124 L6 96 L22 64 L30 32 L64 24 Z'
    pit = 'M100 32 L128 40 L156 64 L166 100 L154 140 L122 164 L86 166 L52 146 L36 110 L40 72 L64 44 Z'
    return svg(w, h, '\n'.join([
        f'<path d="{rim}" fill="#6d6358"/>',
        f'<path d="{rim}" fill="none" stroke="#3e3832" stroke-width="5" stroke-linejoin="round"/>',
        f'<path d="{pit}" fill="#282514"/>',
        '<path d="M60 64 Q100 40 146 70 L150 96 Q100 70 54 96 Z" fill="#000000" opacity="0.55"/>',
        '<path d="M20 60 l-14 -10 M176 176 l14 12 M150 10 l8 -8 M30 150 l-18 8" stroke="#3e3832" '
        'stroke-width="4" stroke-linecap="round"/>']))


def manhole():
    """An open manhole: the iron ring, the shaft and the lid pushed aside."""
    w = h = 160
    return svg(w, h, '\n'.join([
        '<circle cx="80" cy="80" r="74" fill="#9e9e9e" stroke="#616161" stroke-width="6"/>',
        '<circle cx="80" cy="80" r="58" fill="#1b1a12"/>',
        '<circle cx="80" cy="80" r="58" fill="none" stroke="#000000" stroke-width="10" opacity="0.5"/>',
        '<path d="M54 40 h52 M50 60 h60" stroke="#5d4037" stroke-width="6" stroke-linecap="round"/>',
        '<rect x="2" y="2" width="156" height="156" rx="78" fill="none" stroke="#fdd835" stroke-width="4" '
        'stroke-dasharray="14 10"/>']))


def roadblock():
    """A road-closed barrier: red and white boards between two feet, lamps on top."""
    w, h = 240, 72
    parts = ['<rect x="6" y="14" width="232" height="52" rx="8" fill="#000" opacity="0.25"/>',
             '<rect x="2" y="8" width="232" height="52" rx="8" fill="#fafafa" stroke="#37474f" stroke-width="4"/>']
    for x in range(10, 226, 40):
        parts.append(f'<path d="M{x} 10 h20 l-14 48 h-20 Z" fill="#d32f2f"/>')
    parts += ['<rect x="0" y="2" width="22" height="64" rx="6" fill="#455a64"/>',
              '<rect x="214" y="2" width="22" height="64" rx="6" fill="#455a64"/>',
              '<circle cx="11" cy="34" r="8" fill="#ffb300"/><circle cx="225" cy="34" r="8" fill="#ffb300"/>']
    return svg(w, h, '\n'.join(parts))


def oil():
    """An oil slick: a black pool with a rainbow sheen."""
    w, h = 200, 140
    pool = 'M40 30 Q80 4 130 20 Q188 24 192 66 Q198 112 146 122 Q110 140 70 124 Q14 122 10 84 Q4 44 40 30 Z'
    return svg(w, h, '\n'.join([
        f'<path d="{pool}" fill="#111111"/>',
        '<path d="M50 56 Q96 30 150 54" stroke="#7e57c2" stroke-width="6" fill="none" opacity="0.6" '
        'stroke-linecap="round"/>',
        '<path d="M56 72 Q100 50 146 72" stroke="#26a69a" stroke-width="5" fill="none" opacity="0.5" '
        'stroke-linecap="round"/>',
        '<ellipse cx="160" cy="104" rx="14" ry="8" fill="#111111"/>',
        '<ellipse cx="118" cy="46" rx="16" ry="5" fill="#ffffff" opacity="0.35"/>']))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in (('train', train), ('boat', boat), ('spinner', spinner), ('hole', hole), ('manhole', manhole),
                       ('roadblock', roadblock), ('oil', oil)):
        with open(os.path.join(OUT, name + '.svg'), 'w') as f:
            f.write(draw())


if __name__ == '__main__':
    main()
