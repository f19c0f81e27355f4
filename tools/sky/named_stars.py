"""Which real star each of the names of stars 0-299 stands for, as a
designation: a Greek letter (three-letter form, with a component digit where
the name needs one), a Latin letter or a variable-star name, and the
constellation."""

# Proper names and the star they name. Names already written as designations
# ("Gam2Vel", "Mu 1Sco", "q Car") are read as such.
PROPER = {
    "Sirius": "Alp CMa", "Canopus": "Alp Car", "Arcturus": "Alp Boo",
    "Alpha Centauri": "Alp1Cen", "Vega": "Alp Lyr", "Capella": "Alp Aur", "Rigel": "Bet Ori",
    "Procyon": "Alp CMi", "Achernar": "Alp Eri", "Betelgeuse": "Alp Ori", "Hadar": "Bet Cen",
    "Altair": "Alp Aql", "Aldebaran": "Alp Tau", "Acrux": "Alp1Cru", "Antares": "Alp Sco",
    "Spica": "Alp Vir", "Pollux": "Bet Gem", "Fomalhaut": "Alp PsA", "Mimosa": "Bet Cru",
    "Deneb": "Alp Cyg", "Regulus": "Alp Leo", "Adhara": "Eps CMa", "Castor": "Alp Gem",
    "Gacrux": "Gam Cru", "Shaula": "Lam Sco", "Bellatrix": "Gam Ori", "Elnath": "Bet Tau",
    "Miaplacidus": "Bet Car", "Alnilam": "Eps Ori", "Al Na'ir": "Alp Gru", "Alioth": "Eps UMa",
    "Alnitak": "Zet Ori", "Dubhe": "Alp UMa", "Mirfak": "Alp Per", "Theta Scorpii": "The Sco",
    "Kaus Australis": "Eps Sgr", "Alkaid": "Eta UMa", "Wezen": "Del CMa", "Avior": "Eps Car",
    "Algieba": "Gam1Leo", "Menkalinan": "Bet Aur", "Atria": "Alp TrA", "Alhena": "Gam Gem",
    "Peacock": "Alp Pav", "Mirzam": "Bet CMa", "Alphard": "Alp Hya", "Hamal": "Alp Ari",
    "Nunki": "Sig Sgr", "Polaris": "Alp UMi", "Deneb Kaitos": "Bet Cet", "Alpheratz": "Alp And",
    "Rasalhague": "Alp Oph", "Kochab": "Bet UMi", "Denebola": "Bet Leo", "Saiph": "Kap Ori",
    "Almach": "Gam1And", "Sadr": "Gam Cyg", "Alphecca": "Alp CrB", "Menkent": "The Cen",
    "Aspidiske": "Iot Car", "Caph": "Bet Cas", "Merak": "Bet UMa", "Mizar": "Zet UMa",
    "Eltanin": "Gam Dra", "Mirach": "Bet And", "Aludra": "Eta CMa", "Ankaa": "Alp Phe",
    "Schedar": "Alp Cas", "Phecda": "Gam UMa", "Enif": "Eps Peg", "Mintaka": "Del Ori",
    "Alderamin": "Alp Cep", "Zosma": "Del Leo", "Scheat": "Bet Peg", "Markab": "Alp Peg",
    "Sabik": "Eta Oph", "Sheratan": "Bet Ari", "Izar": "Eps Boo", "Zubeneschamali": "Bet Lib",
    "Arneb": "Alp Lep", "Ascella": "Zet Sgr", "Ruchbah": "Del Cas", "Kornephoros": "Bet Her",
    "Muphrid": "Eta Boo", "Tarazed": "Gam Aql", "Menkar": "Alp Cet", "Unukalhai": "Alp Ser",
    "Gienah": "Gam Crv", "Kaus Media": "Del Sgr", "Phact": "Alp Col", "Lesath": "Ups Sco",
    "Algol": "Bet Per", "Atik": "Zet Per", "Cor Caroli": "Alp2CVn", "Algenib": "Gam Peg",
    "Cebalrai": "Bet Oph", "Cursa": "Bet Eri", "Porrima": "Gam Vir", "Zubenelgenubi": "Alp2Lib",
    "Graffias": "Bet1Sco", "Kaus Borealis": "Lam Sgr", "Mira": "Omi Cet", "Rastaban": "Bet Dra",
    "Seginus": "Gam Boo", "Alcyone": "Eta Tau", "Vindemiatrix": "Eps Vir", "Yed Prior": "Del Oph",
    "Deneb Algedi": "Del Cap", "Nihal": "Bet Lep", "Pherkad": "Gam UMi", "Talitha": "Iot UMa",
    "Matar": "Eta Peg", "Gomeisa": "Bet CMi", "Sadalsuud": "Bet Aqr", "Algorab": "Del Crv",
    "Furud": "Zet CMa", "Alnasl": "Gam2Sgr", "Altais": "Del Dra", "Tania Australis": "Mu UMa",
    "Mebsuta": "Eps Gem", "Albireo": "Bet1Cyg", "Sadalmelik": "Alp Aqr", "Zaurak": "Gam Eri",
    "Wazn": "Bet Col", "Alfirk": "Bet Cep", "Sulafat": "Gam Lyr", "Yed Posterior": "Eps Oph",
    "Dabih": "Bet1Cap", "Megrez": "Del UMa", "Chertan": "The Leo", "Acamar": "The1Eri",
    "Muscida": "Omi UMa", "Edasich": "Iot Dra", "Tania Borealis": "Lam UMa", "Wasat": "Del Gem",
    "Rasalgethi": "Alp1Her", "Thuban": "Alp Dra", "Nekkar": "Bet Boo", "Adhafera": "Zet Leo",
    "Homam": "Zet Peg", "Alula Borealis": "Nu UMa",
}

# The list names "q Car" twice; the second stands for another lettered star
# of Carina of about the same brightness.
SECOND_Q_CAR = "a Car"

GREEK = {
    "Alp": "α", "Bet": "β", "Gam": "γ", "Del": "δ", "Eps": "ε", "Zet": "ζ", "Eta": "η",
    "The": "θ", "Iot": "ι", "Kap": "κ", "Lam": "λ", "Mu": "μ", "Nu": "ν", "Xi": "ξ",
    "Omi": "ο", "Pi": "π", "Rho": "ρ", "Sig": "σ", "Tau": "τ", "Ups": "υ", "Phi": "φ",
    "Chi": "χ", "Psi": "ψ", "Ome": "ω",
}
GREEK_BACK = {v: k for k, v in GREEK.items()}


def designations(names):
    """Per star 0-299 the designation its name stands for: (letter, digit,
    constellation), letter a three-letter Greek form or a Latin letter,
    digit '' or the component; or ('var', name, '') for a variable star."""
    import re
    out = []
    q_seen = False
    for n in names:
        d = PROPER.get(n)
        if n == "q Car":
            d = "q Car" if not q_seen else SECOND_Q_CAR
            q_seen = True
        if d is None:
            d = n
        if n == "R Hya":
            out.append(("var", "R Hya", ""))
            continue
        m = re.fullmatch(r"([A-Z][a-z]{1,2}) ?(\d?) ?([A-Z][A-Za-z]{2})", d)
        if m and m.group(1) in GREEK:
            out.append((m.group(1), m.group(2), m.group(3)))
            continue
        m = re.fullmatch(r"([A-Za-z]) ([A-Z][A-Za-z]{2})", d)
        if m:
            out.append((m.group(1), "", m.group(2)))
            continue
        raise ValueError(f"no designation for {n!r}")
    return out


def bsc_field(letter, digit, con):
    """The designation as the Bright Star Catalogue writes it (columns 4-10)."""
    return f"{letter:<3}{digit or ' '}{con}"
