# Prints what a real image reader sees in a BMP or JPEG file: its format, width and height on
# the first line, then the red, green and blue values of each pixel asked for as "x,y".
# Used by the image file tests.
import sys
from PIL import Image

image = Image.open(sys.argv[1])
image.load()
print(image.format, image.width, image.height)
rgb = image.convert("RGB")
for point in sys.argv[2:]:
    x, y = (int(value) for value in point.split(","))
    print(*rgb.getpixel((x, y)))
