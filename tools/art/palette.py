"""The colours that the sprites share. A ramp runs light, middle, dark."""

WHITE = "#FFFFFF"
BLACK = "#000000"
NAVY = "#101A2E"
RAISED = "#1A2742"

GREEN = ("#7DF2B0", "#2FD27A", "#128A4C")
GOLD = ("#FFEB99", "#FFC222", "#D27D0A")
RED = ("#FF8F85", "#F13D3D", "#AE1B2E")
BLUE = ("#8AD4FF", "#2F96F3", "#1A54BE")
VIOLET = ("#CDAEFF", "#9160F2", "#5630B5")
ORANGE = ("#FFC680", "#FF8A2A", "#CC4F12")
TEAL = ("#96F5EC", "#22C7C7", "#0D7C8F")
SILVER = ("#FFFFFF", "#CFD9EA", "#8493B2")
BRONZE = ("#F7C9A0", "#CF8649", "#8A4A22")
SLATE = ("#62769F", "#364A75", "#1C2948")
