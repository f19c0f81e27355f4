"""Tables the programs fix by hand: names, flags and codes that the
generated data must follow."""

# Names of stars 0-299, in star order.
STAR_NAMES = [
    "Sirius",
    "Canopus",
    "Arcturus",
    "Alpha Centauri",
    "Vega",
    "Capella",
    "Rigel",
    "Procyon",
    "Achernar",
    "Betelgeuse",
    "Hadar",
    "Altair",
    "Aldebaran",
    "Acrux",
    "Antares",
    "Spica",
    "Pollux",
    "Fomalhaut",
    "Mimosa",
    "Deneb",
    "Regulus",
    "Adhara",
    "Castor",
    "Gacrux",
    "Shaula",
    "Bellatrix",
    "Elnath",
    "Gam2Vel",
    "Miaplacidus",
    "Alnilam",
    "Al Na'ir",
    "Alioth",
    "Alnitak",
    "Dubhe",
    "Mirfak",
    "Theta Scorpii",
    "Kaus Australis",
    "Alkaid",
    "Wezen",
    "Avior",
    "Algieba",
    "Menkalinan",
    "Atria",
    "Alhena",
    "Peacock",
    "Del Vel",
    "Mirzam",
    "Alphard",
    "Hamal",
    "Nunki",
    "Polaris",
    "Deneb Kaitos",
    "Alpheratz",
    "Rasalhague",
    "Kochab",
    "Denebola",
    "Saiph",
    "Lam Vel",
    "Bet Gru",
    "Almach",
    "Sadr",
    "Alphecca",
    "Zet Pup",
    "Menkent",
    "Aspidiske",
    "Caph",
    "Merak",
    "Mizar",
    "Eltanin",
    "Mirach",
    "Aludra",
    "Eps Sco",
    "Ankaa",
    "Gam Cen",
    "Schedar",
    "Phecda",
    "Enif",
    "Mintaka",
    "Del Sco",
    "Kap Sco",
    "Alderamin",
    "Eps Cyg",
    "Zosma",
    "Scheat",
    "Markab",
    "Sabik",
    "Eta Cen",
    "Kap Vel",
    "Eps Cen",
    "The Aur",
    "Sheratan",
    "Izar",
    "Zubeneschamali",
    "Arneb",
    "Zet Oph",
    "Ascella",
    "Pi Pup",
    "Gam Cas",
    "Ruchbah",
    "Kornephoros",
    "Muphrid",
    "Tarazed",
    "Menkar",
    "Unukalhai",
    "Gienah",
    "Bet Crv",
    "Kaus Media",
    "Phact",
    "Lesath",
    "Mu Vel",
    "Bet Lup",
    "Tau Pup",
    "Bet Ara",
    "Eta Dra",
    "Algol",
    "Atik",
    "Iot Aur",
    "Cor Caroli",
    "Algenib",
    "Cebalrai",
    "Cursa",
    "Iot Ori",
    "Porrima",
    "Zubenelgenubi",
    "Graffias",
    "Rho Pup",
    "Tau Sco",
    "Kaus Borealis",
    "Iot Cen",
    "Alp Lup",
    "Del Cen",
    "Alp Mus",
    "Alp Tuc",
    "Bet Hyi",
    "Mira",
    "Rastaban",
    "Del Cyg",
    "Eps Per",
    "Seginus",
    "Zet Her",
    "Alcyone",
    "Zet Tau",
    "Vindemiatrix",
    "Zet Aql",
    "Yed Prior",
    "Deneb Algedi",
    "Nihal",
    "Pi Sco",
    "Pi Sgr",
    "Gam Lup",
    "Alp Ara",
    "N Vel",
    "Alp Hyi",
    "The Car",
    "Bet TrA",
    "Pherkad",
    "Gam Per",
    "Del Per",
    "Talitha",
    "Psi UMa",
    "Bet Tri",
    "Eps Leo",
    "Matar",
    "Gomeisa",
    "Sadalsuud",
    "Algorab",
    "Omi2 CMa",
    "Sig Sco",
    "Furud",
    "Mu 1Sco",
    "Alnasl",
    "Zet Cen",
    "Iot1Sco",
    "Del Cru",
    "Zet Ara",
    "Ups Car",
    "Gam TrA",
    "Zet Dra",
    "Altais",
    "Tania Australis",
    "Mu Gem",
    "Mebsuta",
    "Del Her",
    "Albireo",
    "Sadalmelik",
    "Zaurak",
    "Eps Crv",
    "Wazn",
    "Eta Sgr",
    "Gam Gru",
    "Nu Pup",
    "Alp Ind",
    "Gam Hyi",
    "Alfirk",
    "The UMa",
    "Eta Aur",
    "Alp Lyn",
    "Sulafat",
    "Pi 3Ori",
    "Zet Hya",
    "Yed Posterior",
    "Mu Lep",
    "Nu Hya",
    "Dabih",
    "Eps Lep",
    "Gam Hya",
    "Phi Sgr",
    "G Sco",
    "Sig Pup",
    "Mu Cen",
    "Alp Pic",
    "Lam Cen",
    "Bet Mus",
    "Gam Cep",
    "Eps Cas",
    "Megrez",
    "Pi Her",
    "Zet Cyg",
    "Xi Gem",
    "Chertan",
    "Kap Oph",
    "Del Aql",
    "Eta Ori",
    "Zet Vir",
    "Eta Ser",
    "The Aql",
    "Sig Lib",
    "The Oph",
    "Tau Sgr",
    "Bet Phe",
    "Gam Phe",
    "Acamar",
    "Kap Cen",
    "Del Lup",
    "Eta Sco",
    "Alp Ret",
    "q Car",
    "Alp Cir",
    "Muscida",
    "Edasich",
    "Eps Aur",
    "Tania Borealis",
    "Del And",
    "Del Boo",
    "Wasat",
    "Mu Her",
    "Rasalgethi",
    "Eps Hya",
    "Nu Oph",
    "Lam Aql",
    "Del Aqr",
    "Xi Pup",
    "R Hya",
    "Pi Hya",
    "Nu Cen",
    "Alp Dor",
    "Zet Lup",
    "Gam Ara",
    "Thuban",
    "Eta Cep",
    "Eta Cas",
    "Zet Cep",
    "Nekkar",
    "Omi And",
    "The Gem",
    "Eta Her",
    "Alp Tri",
    "Adhafera",
    "Eps Tau",
    "The2Tau",
    "Lam Gem",
    "Eta Leo",
    "Homam",
    "Gam Cet",
    "Mu Ser",
    "Eta Cet",
    "Tau Cet",
    "Xi Ser",
    "Xi 2Sgr",
    "Ups4Eri",
    "Phi1Lup",
    "Eta Lup",
    "Mu 2Sco",
    "Psi Vel",
    "Chi Car",
    "q Car",
    "Bet Vol",
    "Ome Car",
    "p Car",
    "Eps Cru",
    "Eta Pav",
    "Del Pav",
    "Bet Pav",
    "Del Mus",
    "Chi Dra",
    "Iot Cep",
    "Zet Cas",
    "Kap UMa",
    "Rho Per",
    "Alula Borealis",
]

# Constellations: (abbreviation, full name), 89 entries.
CONSTELLATIONS = [
    ("And", "Andromeda"),
    ("Ant", "Antlia"),
    ("Aps", "Apus"),
    ("Aql", "Aquila"),
    ("Aqr", "Aquarius"),
    ("Ara", "Ara"),
    ("Ari", "Aries"),
    ("Aur", "Auriga"),
    ("Boo", "Bootes"),
    ("Cae", "Caelum"),
    ("Cam", "Camelopardalis"),
    ("Cap", "Capricornus"),
    ("Car", "Carina"),
    ("Cas", "Cassiopeia"),
    ("Cen", "Centaurus"),
    ("Cep", "Cepheus"),
    ("Cet", "Cetus"),
    ("Cha", "Chamaeleon"),
    ("Cir", "Circinus"),
    ("CMa", "Canis Major"),
    ("CMi", "Canis Minor"),
    ("Cnc", "Cancer"),
    ("Col", "Columba"),
    ("Com", "Coma Berenices"),
    ("CrA", "Corona Australis"),
    ("CrB", "Corona Borealis"),
    ("Crt", "Crater"),
    ("Cru", "Crux"),
    ("Crv", "Corvus"),
    ("CVn", "Canes Venatici"),
    ("Cyg", "Cygnus"),
    ("Del", "Delphinus"),
    ("Dor", "Dorado"),
    ("Dra", "Draco"),
    ("Equ", "Equuleus"),
    ("Eri", "Eridanus"),
    ("For", "Fornax"),
    ("Gem", "Gemini"),
    ("Gru", "Grus"),
    ("Her", "Hercules"),
    ("Hor", "Horologium"),
    ("Hya", "Hydra"),
    ("Hyi", "Hydrus"),
    ("Ind", "Indus"),
    ("Lac", "Lacerta"),
    ("Leo", "Leo"),
    ("Lep", "Lepus"),
    ("Lib", "Libra"),
    ("LMi", "Leo Minor"),
    ("Lup", "Lupus"),
    ("Lyn", "Lynx"),
    ("Lyr", "Lyra"),
    ("Men", "Mensa"),
    ("Mic", "Microscopium"),
    ("Mon", "Monoceros"),
    ("Mus", "Musca"),
    ("Nor", "Norma"),
    ("Oct", "Octans"),
    ("Oph", "Ophiucus"),
    ("Ori", "Orion"),
    ("Pav", "Pavo"),
    ("Peg", "Pegasus"),
    ("Per", "Perseus"),
    ("Phe", "Phoenix"),
    ("Pic", "Pictor"),
    ("PsA", "Piscis Austrinus"),
    ("Psc", "Pisces"),
    ("Pup", "Puppis"),
    ("Pyx", "Pyxis"),
    ("Ret", "Reticulum"),
    ("Scl", "Sculptor"),
    ("Sco", "Scorpius"),
    ("Sct", "Scutum"),
    ("Ser", "Serpens Caput"),
    ("Ser", "Serpens Cauda"),
    ("Sex", "Sextans"),
    ("Sge", "Sagitta"),
    ("Sgr", "Sagittarius"),
    ("Tau", "Taurus"),
    ("Tel", "Telescopium"),
    ("TrA", "Triangulum Australe"),
    ("Tri", "Triangulum"),
    ("Tuc", "Tucana"),
    ("UMa", "Ursa Major"),
    ("UMi", "Ursa Minor"),
    ("Vel", "Vela"),
    ("Vir", "Virgo"),
    ("Vol", "Volans"),
    ("Vul", "Vulpecula"),
]

# Selected NGC objects in list order: (number, glyph code).
NGC = [
    (891, 131),
    (7662, 180),
    (6781, 180),
    (7009, 180),
    (7293, 180),
    (772, 131),
    (1907, 133),
    (1931, 133),
    (1501, 180),
    (2403, 130),
    (2655, 133),
    (185, 130),
    (281, 133),
    (457, 133),
    (663, 133),
    (7789, 133),
    (5128, 131),
    (5139, 132),
    (40, 180),
    (6939, 133),
    (6946, 130),
    (7129, 180),
    (246, 180),
    (936, 131),
    (2359, 180),
    (4274, 131),
    (4414, 133),
    (4494, 130),
    (4559, 133),
    (4565, 131),
    (4725, 131),
    (4361, 180),
    (4111, 131),
    (4214, 131),
    (4244, 131),
    (4449, 131),
    (4490, 130),
    (4631, 130),
    (4656, 130),
    (5005, 131),
    (5033, 131),
    (6819, 133),
    (6826, 180),
    (6960, 180),
    (6992, 180),
    (7000, 180),
    (7027, 180),
    (5907, 131),
    (6503, 131),
    (6543, 180),
    (1232, 130),
    (1535, 180),
    (2158, 133),
    (2392, 180),
    (6207, 130),
    (6210, 180),
    (3242, 180),
    (7209, 133),
    (7243, 133),
    (2903, 131),
    (3384, 130),
    (3521, 130),
    (3607, 130),
    (3628, 131),
    (3344, 130),
    (3432, 130),
    (2683, 131),
    (2244, 133),
    (2261, 180),
    (6369, 180),
    (6572, 180),
    (6633, 133),
    (1788, 180),
    (1973, 180),
    (2024, 180),
    (2022, 180),
    (2194, 133),
    (7331, 131),
    (869, 133),
    (884, 133),
    (1023, 130),
    (1491, 180),
    (2438, 180),
    (2440, 180),
    (2539, 133),
    (253, 130),
    (6712, 132),
    (3115, 130),
    (6445, 180),
    (6520, 133),
    (6818, 180),
    (2841, 131),
    (3079, 131),
    (3077, 130),
    (3184, 130),
    (3675, 131),
    (3877, 130),
    (3941, 130),
    (4026, 130),
    (4088, 131),
    (4605, 130),
    (4216, 131),
    (4388, 131),
    (4438, 131),
    (4526, 130),
    (4535, 131),
    (4567, 131),
    (4699, 131),
    (4762, 131),
    (5746, 131),
    (6940, 133),
    (2832, 131),
]

# Glyph code by Messier number 1-110.
MESSIER_GLYPHS = [
    180,  # M1
    132,  # M2
    132,  # M3
    132,  # M4
    132,  # M5
    133,  # M6
    133,  # M7
    180,  # M8
    132,  # M9
    132,  # M10
    133,  # M11
    132,  # M12
    132,  # M13
    132,  # M14
    132,  # M15
    180,  # M16
    180,  # M17
    133,  # M18
    132,  # M19
    180,  # M20
    133,  # M21
    132,  # M22
    133,  # M23
    133,  # M24
    133,  # M25
    133,  # M26
    180,  # M27
    132,  # M28
    133,  # M29
    132,  # M30
    131,  # M31
    130,  # M32
    131,  # M33
    133,  # M34
    133,  # M35
    133,  # M36
    133,  # M37
    133,  # M38
    133,  # M39
    133,  # M40
    133,  # M41
    180,  # M42
    180,  # M43
    133,  # M44
    133,  # M45
    133,  # M46
    133,  # M47
    133,  # M48
    130,  # M49
    133,  # M50
    131,  # M51
    133,  # M52
    132,  # M53
    132,  # M54
    132,  # M55
    132,  # M56
    180,  # M57
    131,  # M58
    130,  # M59
    130,  # M60
    131,  # M61
    132,  # M62
    131,  # M63
    131,  # M64
    131,  # M65
    131,  # M66
    133,  # M67
    132,  # M68
    132,  # M69
    132,  # M70
    132,  # M71
    132,  # M72
    133,  # M73
    131,  # M74
    132,  # M75
    180,  # M76
    131,  # M77
    180,  # M78
    132,  # M79
    132,  # M80
    131,  # M81
    131,  # M82
    131,  # M83
    130,  # M84
    130,  # M85
    130,  # M86
    130,  # M87
    131,  # M88
    130,  # M89
    131,  # M90
    131,  # M91
    132,  # M92
    133,  # M93
    131,  # M94
    131,  # M95
    131,  # M96
    180,  # M97
    131,  # M98
    131,  # M99
    131,  # M100
    131,  # M101
    133,  # M102
    133,  # M103
    131,  # M104
    130,  # M105
    131,  # M106
    132,  # M107
    131,  # M108
    131,  # M109
    130,  # M110
]

# Byte offset of the name of star 300 + 100 k in the names block.
EXTENDED_NAME_INDEX = [
    0, 688, 1363, 2054, 2718, 3383, 4044, 4705, 5368, 6030, 6653, 7311, 7939, 8606, 9222,
    9890, 10518, 11177, 11793, 12464, 13088, 13714, 14395, 15017, 15644, 16313, 16954,
    17564, 18211, 18906,
]
NAMES_BLOCK_BYTES = 19040
NAME_MAX = 24

# First point of each guideline polyline, then two closing entries.
GUIDELINE_INDEX = [
    0, 38, 52, 63, 87, 112, 128, 141, 163, 184, 199, 234, 247, 263, 270, 286, 299, 321,
    353, 374, 415, 430, 437, 454, 462, 475, 481, 492, 499, 509, 514, 548, 564, 587, 638,
    648, 695, 707, 732, 742, 776, 800, 840, 855, 868, 886, 907, 925, 935, 950, 965, 989,
    1007, 1018, 1024, 1044, 1054, 1067, 1082, 1122, 1151, 1161, 1203, 1232, 1245, 1268,
    1295, 1302, 1316, 1325, 1337, 1352, 1366, 1387, 1395, 1402, 1418, 1444, 1452, 1480,
    1486, 1503, 1522, 1534, 1567, 1590, 1605, 1625, 1626,
]
GUIDELINE_POINTS = 1630

# First record of each constellation line group, then the end.
LINE_SET_STARTS = [0, 163, 355, 549, 854, 1251, 1473, 1562, 1920]

# Points of the four Milky Way outlines, and the two seed groups.
MILKY_WAY_OUTLINE_POINTS = [348, 290, 396, 717]
MILKY_WAY_SEEDS = [203, 264]

# 1-based list positions of the bright Messier objects. The last one is
# meant to be M104 (list position 103); every other entry equals the number
# of the object it selects.
BRIGHT_MESSIER = [2, 3, 4, 5, 6, 7, 13, 15, 31, 42, 44, 45,
                  1, 8, 11, 17, 20, 22, 27, 51, 57, 81, 87, 103]

# Telling rows of the screen saver's table (index: x, y, z at scale 32767).
BRIGHT_STAR_ROWS = {
    0: (-6140, 30776, -9425),
    1: (-2071, 19750, -26064),
    2: (-25683, -17267, 10767),
    499: (11680, 30554, -1916),
}
