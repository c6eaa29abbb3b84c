#!/bin/sh
# Writes the long_paste_*.replay scripts of this folder, whose texts of 10000 characters are a
# short piece repeated. Run it again after changing it: ./make_long_pastes.sh
set -eu
cd "$(dirname "$0")"

# The piece $1 repeated $2 times (1000 when not given), written as it is: a "\n" in it stays
# the two characters that a replay text reads as a line break.
repeat() {
    i=0
    while [ "$i" -lt "${2:-1000}" ]; do
        printf '%s' "$1"
        i=$((i + 1))
    done
}

# 10000 characters each.
DIGITS=$(repeat 1234567890)
TITLE=$(repeat 'Bridge 12 ')
NAME=$(repeat long-name-)
# The number $1, then letters up to 10000 characters: an integer field reads the number, a real
# field refuses the text.
number() {
    printf '%s%s' "$1" "$(repeat x $((10000 - ${#1})))"
}
# The number $1, then blanks up to 10000 characters: the number is what is read.
padded() {
    printf '%s%s' "$1" "$(repeat ' ' $((10000 - ${#1})))"
}

HEADER="# Made by make_long_pastes.sh, which says how; change that and run it again."

cat >long_paste_main_dialog.replay <<EOF
$HEADER
# A 10000-character paste into every field of the main dialog: each field keeps it whole, on one
# line (every line break of the title becomes a blank). A number field reads its first ten
# characters, so ten digits are a count too large and a number followed by letters is that
# number; the title is written cut to its width, and a name the system cannot take is a write
# error.
clock 07/12/2026 12:30:05
start
paste 1063 "$(repeat 'Bridge\n12 ')"
expect text 1063 "$TITLE"
paste 1039 "$DIGITS"
expect text 1039 "$DIGITS"
expect message "Main Message" error "The problem is too large: at most 10000000 nodes, 10000000 elements and 1000 incident elements per node."
paste 1039 "$(number 3)"
expect text 1039 "$(number 3)"
select 1104 1
expect enabled 1034 1097 1098
paste 1041 "$DIGITS"
expect message "Main Message" error "The problem is too large: at most 10000000 nodes, 10000000 elements and 1000 incident elements per node."
expect disabled 1036 1037
paste 1041 "$(number 2)"
expect enabled 1036 1037
paste 1043 "$DIGITS"
expect message "Main Message" error "The problem is too large: at most 10000000 nodes, 10000000 elements and 1000 incident elements per node."
expect disabled 1035
paste 1043 "$(number 2)"
expect text 1043 "$(number 2)"
expect enabled 1035
paste 1101 "$DIGITS"
expect message "VOR Create Message" info "This value should be 0"
expect text 1101 "$DIGITS"
paste 1101 "$(number 0)"
expect message "VOR Create Message" info "This value should be 0"
paste 1038 "$NAME"
expect text 1038 "$NAME"
click 1062
expect message "Create Message" info "Write Error on File: $NAME"
expect enabled 2
paste 1038 "out.dat"
click 1062
expect message "Create Message" info "Created File: out.dat\nWARNING: ERRORS in Inputed Data!"
expect line out.dat 10 "$(repeat 'Bridge 12 ' 7)Bridge 12"
expect line out.dat 11 "3   2   2   0    2   0"
expect no-message
EOF

cat >long_paste_coordinates.replay <<EOF
$HEADER
# A 10000-character paste into each coordinate field: the field keeps it whole and ADD reads it
# whole, so digits alone are a value no float holds, a number followed by letters is refused and
# a number followed by blanks is that number.
start
type 1039 "3"
select 1104 2
type 1041 "2"
select 1124 2
click 1034
select 1064 1
paste 1059 "$DIGITS"
paste 1060 "$(padded 2.5)"
paste 1061 "$(number -4)"
expect text 1059 "$DIGITS"
expect text 1060 "$(padded 2.5)"
expect text 1061 "$(number -4)"
click 1077
expect message "Coordinates Message" error "Invalid Number: $DIGITS"
expect item 1065 1 "-"
paste 1059 "$(padded 1.5)"
click 1077
expect message "Coordinates Message" error "Invalid Number: $(number -4)"
expect item 1065 1 "-"
paste 1061 "$(padded -4)"
click 1077
expect item 1065 1 "1 +"
select 1064 2
select 1064 1
expect text 1059 "1.5"
expect text 1060 "2.5"
expect text 1061 "-4."
expect no-message
EOF

cat >long_paste_elastic_supports.replay <<EOF
$HEADER
# A 10000-character paste into each elastic constant field: the field keeps it whole and ADD
# reads it whole, so digits alone are a value no float holds, a number followed by letters is
# refused and a number followed by blanks is that number.
start
type 1039 "3"
select 1104 2
click 1098
select 1114 2
paste 1110 "$DIGITS"
paste 1111 "$(padded 1000)"
paste 1112 "$(number 0)"
expect text 1110 "$DIGITS"
expect text 1111 "$(padded 1000)"
expect text 1112 "$(number 0)"
click 1117
expect message "Elastic Supports Message" error "Invalid Number: $DIGITS"
expect count 1116 0
paste 1110 "$(padded 5)"
click 1117
expect message "Elastic Supports Message" error "Invalid Number: $(number 0)"
expect count 1116 0
paste 1112 "$(padded 0)"
click 1117
expect items 1116 "2"
select 1116 1
expect text 1110 "5."
expect text 1111 "1000."
expect text 1112 "0."
expect no-message
EOF

cat >long_paste_element_groups.replay <<EOF
$HEADER
# A 10000-character paste into each field of the element groups dialog: the field keeps it whole
# and ADD reads it whole: digits alone are no element and a value no float holds, two numbers
# followed by letters are the group, a real followed by letters is refused and one followed by
# blanks is that real.
start
type 1039 "3"
select 1104 1
type 1041 "2"
select 1124 2
click 1036
paste 1045 "$DIGITS"
paste 1047 "$DIGITS"
paste 1048 "$(number -20)"
expect text 1045 "$DIGITS"
expect text 1047 "$DIGITS"
expect text 1048 "$(number -20)"
click 1073
expect message "Elements Message" error "Wrong \"From\" or \"To\" Element."
paste 1045 "$(number '1 2 ')"
expect text 1045 "$(number '1 2 ')"
click 1073
expect message "Elements Message" error "Invalid Number: $DIGITS"
expect item 1067 1 ""
paste 1047 "$(padded 0.5)"
click 1073
expect message "Elements Message" error "Invalid Number: $(number -20)"
expect item 1067 1 ""
paste 1048 "$(padded -20)"
click 1073
expect item 1067 1 "1 - 2"
paste 1045 ""
select 1067 1
expect text 1045 "1  2"
expect text 1047 "0.5"
expect text 1048 "-20."
expect no-message
EOF

cat >long_paste_materials.replay <<EOF
$HEADER
# A 10000-character paste into each field of the materials dialog: each field is read at once,
# the maximum element index from its first 100 characters, a real whole. Digits alone are an
# element index out of range, which empties the field, or a value no float holds; a real
# followed by letters is refused too; a refused real keeps the field and stores nothing. A
# number followed by blanks is that number.
start
type 1041 "2"
click 1037
select 1066 2
paste 1057 "$DIGITS"
expect message "Materials Message" error " Element Index must be in the range 1 - 2"
expect text 1057 ""
paste 1057 "$(number 2)"
expect text 1057 "$(number 2)"
paste 1054 "$(padded 7850)"
paste 1054 "$DIGITS"
expect message "Materials Message" error "Invalid Number: $DIGITS"
expect text 1054 "$DIGITS"
paste 1054 "$(number 1)"
expect message "Materials Message" error "Invalid Number: $(number 1)"
select 1099 1
paste 1055 "$(padded 2.1e8)"
paste 1055 "$DIGITS"
expect message "Materials Message" error "Invalid Number: $DIGITS"
paste 1056 "$(padded 235)"
paste 1058 "$(padded -2.1e8)"
paste 1065 "$(number -235)"
expect message "Materials Message" error "Invalid Number: $(number -235)"
paste 1065 "$(padded -235)"
expect text 1056 "$(padded 235)"
expect text 1058 "$(padded -2.1e8)"
expect text 1065 "$(padded -235)"
select 1099 1
expect text 1055 "2.1E+08"
expect text 1056 "235."
expect text 1058 "-2.1E+08"
expect text 1065 "-235."
select 1066 2
expect text 1057 "2"
expect text 1054 "7850."
expect no-message
EOF

cat >long_paste_units.replay <<EOF
$HEADER
# A 10000-character paste into the custom unit field: the field keeps it whole and SAVE
# Selections stores its first 20 characters, whole characters of two bytes each here.
start
click 1090
select 1000 1
select 1001 4
paste 1002 "$(repeat ăţ 5000)"
expect text 1002 "$(repeat ăţ 5000)"
click 1005
expect item 1001 4 "$(repeat ăţ 10) +"
close
expect text 1091 "$(repeat ăţ 10); ?; ?"
expect no-message
EOF

cat >long_paste_incident_topology.replay <<EOF
$HEADER
# A 10000-character paste into the pair field of the topology by incident elements: the field
# keeps it whole and reads its first 255 characters; digits alone are a number beyond 32 bits,
# held at the limit and reported out of range, two numbers followed by letters are the pair, and
# one out of range is reported.
start
type 1039 "3"
select 1104 1
type 1041 "2"
type 1043 "2"
click 1035
select 1068 1
select 1070 1
paste 1002 "$DIGITS"
expect message "Topology Message" error "Wrong Values for \"Left\" or \"Right\" Element"
expect text 1002 "$DIGITS"
select 1068 1
expect text 1002 "2147483647  0"
paste 1002 "$(number '2 3 ')"
expect message "Topology Message" error "Wrong Values for \"Left\" or \"Right\" Element"
expect text 1002 "$(number '2 3 ')"
paste 1002 "$(number '2, 1 ')"
click 1079
expect item 1069 1 "1"
select 1068 1
expect text 1002 "2  1"
expect no-message
EOF

cat >long_paste_end_nodes.replay <<EOF
$HEADER
# A 10000-character paste into the end nodes field: the field keeps it whole and reads its first
# 255 characters; digits alone are a number beyond 32 bits, held at the limit and reported out of
# range, two numbers followed by letters are the pair, and one out of range is reported.
start
type 1039 "3"
select 1104 1
type 1041 "2"
select 1124 2
click 1035
select 1125 1
paste 1128 "$DIGITS"
expect message "Topology Message" error "Wrong Values for \"Left\" or \"Right\" Element"
expect text 1128 "$DIGITS"
select 1125 1
expect text 1128 "2147483647  0"
paste 1128 "$(number '2 4 ')"
expect message "Topology Message" error "Wrong Values for \"Left\" or \"Right\" Element"
expect text 1128 "$(number '2 4 ')"
paste 1128 "$(number '2, 3 ')"
click 1130
expect item 1126 1 "1"
select 1125 1
expect text 1128 "2  3"
expect no-message
EOF
