#!/usr/bin/env perl
# Turns a 32 x 32 pixel map (one character a pixel) into a one-image .ico of
# 16 colours with the Windows standard palette: 744 bytes of image, mask
# included. Perl, because the build is a cross build and needs a host tool
# that every build machine already has.
#
#   make-icon.pl MAP.txt OUT.ico
use strict;
use warnings;

die "usage: $0 MAP.txt OUT.ico\n" unless @ARGV == 2;
my ($map_path, $ico_path) = @ARGV;

my $size = 32;

# The standard 16-colour palette in its usual order, with the map's letters.
my @palette = (
    [K => 0x00, 0x00, 0x00], [m => 0x80, 0x00, 0x00], [g => 0x00, 0x80, 0x00],
    [o => 0x80, 0x80, 0x00], [n => 0x00, 0x00, 0x80], [p => 0x80, 0x00, 0x80],
    [t => 0x00, 0x80, 0x80], [S => 0xC0, 0xC0, 0xC0], [G => 0x80, 0x80, 0x80],
    [R => 0xFF, 0x00, 0x00], [L => 0x00, 0xFF, 0x00], [Y => 0xFF, 0xFF, 0x00],
    [B => 0x00, 0x00, 0xFF], [F => 0xFF, 0x00, 0xFF], [C => 0x00, 0xFF, 0xFF],
    [W => 0xFF, 0xFF, 0xFF],
);
my %index_of = map { $palette[$_][0] => $_ } 0 .. $#palette;

open my $in, '<', $map_path or die "$map_path: $!\n";
my @rows;
while (my $line = <$in>) {
    $line =~ s/\r?\n\z//;
    next if $line =~ /^#/ || $line eq '';
    length($line) == $size or die "$map_path:$.: a row must have $size pixels\n";
    for my $c (split //, $line) {
        $c eq '.' || exists $index_of{$c} or die "$map_path:$.: unknown colour '$c'\n";
    }
    push @rows, $line;
}
close $in;
@rows == $size or die "$map_path: $size rows wanted, found " . scalar(@rows) . "\n";

# A DIB stores its rows bottom-up: colour rows of two pixels a byte, then the
# AND mask of one bit a pixel (1 = transparent), each row padded to 4 bytes.
my ($xor, $and) = ('', '');
for my $row (reverse @rows) {
    my @px = split //, $row;
    my @nibbles = map { $_ eq '.' ? 0 : $index_of{$_} } @px;
    $xor .= pack 'C*', map { ($nibbles[2 * $_] << 4) | $nibbles[2 * $_ + 1] } 0 .. $size / 2 - 1;
    $and .= pack 'B*', join '', map { $_ eq '.' ? 1 : 0 } @px;
}

my $header = pack 'V l< l< v v V V l< l< V V',
    40, $size, 2 * $size,          # size of this header; height counts colour rows and mask
    1, 4, 0,                       # planes, bits per pixel, no compression
    length($xor) + length($and), 0, 0, 16, 0;
my $colours = join '', map { pack 'C4', $_->[3], $_->[2], $_->[1], 0 } @palette;
my $image = $header . $colours . $xor . $and;
length($image) == 744 or die "image is " . length($image) . " bytes, 744 expected\n";

my $dir = pack 'v v v', 0, 1, 1;                       # reserved, icon, one image
my $entry = pack 'C C C C v v V V', $size, $size, 16, 0, 1, 4, length($image), 6 + 16;

open my $out, '>:raw', $ico_path or die "$ico_path: $!\n";
print {$out} $dir, $entry, $image;
close $out or die "$ico_path: $!\n";
